// derive: ValueEnum
enum Hidden {
    #[value(skip)]
    A,
    #[value(skip)]
    B { x: u8 },
}
