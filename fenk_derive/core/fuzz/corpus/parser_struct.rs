/// A tool.
#[derive(Parser, Debug)]
#[command(name = "tool", version, about, long_about = None, rename_all = "kebab-case")]
struct Cli<'a, T: Clone + 'a = u8> where T: Default {
    /// The input.
    #[arg(short, long, default_value_t = 3, value_parser = fenk::value_parser!(u32).range(1..))]
    count: u32,
    #[arg(long, env = "TOOL_NAME", action = fenk::ArgAction::Append)]
    names: Vec<String>,
    #[arg(skip = vec![1, 2])]
    skipped: Vec<u8>,
    #[command(flatten)]
    common: Common,
    #[command(subcommand)]
    command: Option<Commands>,
    r#type: Option<Option<&'a T>>,
}
