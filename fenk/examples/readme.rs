use fenk::Parser;

/// Greets people.
#[derive(Parser)]
#[command(version)]
struct Cli {
    /// Who to greet
    #[arg(short, long)]
    name: String,

    /// How many times
    #[arg(short, long, default_value_t = 1)]
    count: u8,
}

fn main() {
    let cli = Cli::parse();
    for _ in 0..cli.count {
        println!("Hello, {}!", cli.name);
    }
}
