// derive: ValueEnum
/// Not used: the enum's doc comment adds nothing.
enum Level {
    Debug,
    /// Only reads.
    ReadOnly,
    #[value(name = "warn", alias = "w", alias = "wa")]
    Warning,
    #[value(skip)]
    Custom(String),
}
