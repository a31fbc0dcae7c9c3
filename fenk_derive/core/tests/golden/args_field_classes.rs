// derive: Args
struct Opts {
    /// A positional value
    input: String,
    #[arg(short, long)]
    output: Option<String>,
    files: Vec<String>,
    #[arg(long)]
    tags: Vec<String>,
    #[arg(long)]
    level: Option<Option<u64>>,
    #[arg(long)]
    extra: Option<Vec<u32>>,
    #[arg(long)]
    marker: (),
    #[arg(long)]
    max_count: Option<u32>,
}
