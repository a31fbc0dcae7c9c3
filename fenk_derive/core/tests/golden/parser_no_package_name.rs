// derive: Parser
/// Greets people.
///
/// Reads the names from the command line.
#[command(version = "1.0")]
struct Cli {
    /// Who to greet
    name: Option<String>,
}
