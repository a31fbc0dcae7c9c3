// derive: ValueEnum
#[value(rename_all = "snake")]
enum Mode<T> {
    ReadOnly,
    #[value(rename_all = "SCREAMING_SNAKE")]
    ReadWrite,
    #[value(help = "Long form")]
    r#Type,
}
