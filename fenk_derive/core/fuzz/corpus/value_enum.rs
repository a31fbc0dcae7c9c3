#[derive(ValueEnum, Clone, Copy)]
#[value(rename_all = "UPPER")]
pub(crate) enum Level {
    /// Quiet.
    #[value(name = "silent", alias = "q")]
    Low,
    #[value(skip)]
    Other(u8),
    High = 10,
}
