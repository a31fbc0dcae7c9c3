#[value(rename_all = "SCREAMING_SNAKE_CASE")]
enum E {
    #[value(name = "one", alias = "1")]
    OneTwo,
    Three,
}
//+~