//! A small file-search tool described as a struct: options, flags, a positional list, a
//! flattened group and typed defaults, with doc comments as help.
//!
//! ```text
//! cargo run -p fenk --example demo -- --pattern todo -v --color never src tests
//! cargo run -p fenk --example demo -- --help
//! ```

use std::path::PathBuf;

use fenk::{Args, Parser, ValueEnum};

/// Searches files for a pattern.
///
/// Every path is searched recursively; without paths, the current directory is searched.
#[derive(Parser, Debug)]
#[command(name = "demo", version = "1.0")]
struct Cli {
    /// The text to look for
    #[arg(short, long)]
    pattern: String,

    /// Where to search
    paths: Vec<PathBuf>,

    /// Say more (repeat for even more)
    #[arg(short, long, action = fenk::ArgAction::Count)]
    verbose: u8,

    /// Match without regard to case
    #[arg(short = 'i', long)]
    ignore_case: bool,

    /// Stop after this many matches
    #[arg(long)]
    max_count: Option<usize>,

    /// When to colour the output
    #[arg(long, value_enum, default_value_t = Color::Auto)]
    color: Color,

    #[command(flatten)]
    output: Output,
}

/// How results are written.
#[derive(Args, Debug)]
struct Output {
    /// Lines of context around each match
    #[arg(short = 'C', long, default_value_t = 2)]
    context: u32,

    /// Extensions to search, besides the defaults
    #[arg(long = "ext", default_values_t = ["rs".to_string(), "md".to_string()])]
    extensions: Vec<String>,
}

#[derive(ValueEnum, Clone, Copy, Debug)]
enum Color {
    /// Colour when writing to a terminal
    Auto,
    Always,
    Never,
}

fn main() {
    let cli = Cli::parse();
    let paths = if cli.paths.is_empty() {
        vec![PathBuf::from(".")]
    } else {
        cli.paths.clone()
    };
    println!("searching {:?} for {:?}", paths, cli.pattern);
    println!(
        "ignore case: {}, max count: {:?}, colour: {:?}, verbosity: {}",
        cli.ignore_case, cli.max_count, cli.color, cli.verbose
    );
    println!(
        "context: {} lines, extensions: {}",
        cli.output.context,
        cli.output.extensions.join(", ")
    );
}
