// derive: ValueEnum
#[value(skip)]
enum Level {
    Custom(String),
}
