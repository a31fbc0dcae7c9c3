// derive: Args
struct Flags {
    #[arg(short, long)]
    verbose: bool,
    #[arg(long)]
    color: Option<bool>,
    #[arg(short, action = fenk::ArgAction::Count)]
    quiet: u8,
    #[arg(long, action)]
    force: bool,
    #[arg(long, value_parser = parse_switch)]
    switch: bool,
}
