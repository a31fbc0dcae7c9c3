// Value-enum variants with fields must be skipped; the error covers the variant.
use fenk::ValueEnum;

#[derive(ValueEnum, Clone)]
pub enum Level {
    Debug,
    /// A level of one's own.
    Custom(String),
}
