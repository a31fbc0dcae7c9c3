// derive: Args
#[group(skip)]
struct Ungrouped {
    #[arg(long)]
    a: u8,
}
