// The external-subcommand field must be `Vec<String>` or `Vec<OsString>`, written so; the
// error is at the declared type, and wins over the earlier variant's tuple error.
use fenk::Subcommand;

#[derive(Subcommand)]
pub enum Cmd {
    Pair(u8, u8),
    #[command(external_subcommand)]
    Other(Vec<std::string::String>),
}
