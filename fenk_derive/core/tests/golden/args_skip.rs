// derive: Args
struct Skipping {
    #[arg(long)]
    kept: u8,
    #[arg(skip)]
    buf: Vec<u64>,
    #[arg(skip = 5)]
    size: u64,
    #[arg(skip = "a")]
    label: String,
}
