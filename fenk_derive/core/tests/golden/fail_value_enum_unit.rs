// derive: ValueEnum
enum Level {
    Debug,
    Custom(String),
}
