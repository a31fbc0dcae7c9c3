// derive: Args
#[command(skip)]
struct Skipped {
    #[arg(long)]
    a: u8,
}
