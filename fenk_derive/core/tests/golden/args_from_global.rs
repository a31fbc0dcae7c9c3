// derive: Args
struct Inner {
    #[arg(from_global)]
    verbose: bool,
    #[arg(from_global)]
    config: Option<String>,
    #[arg(long)]
    local: u8,
}
