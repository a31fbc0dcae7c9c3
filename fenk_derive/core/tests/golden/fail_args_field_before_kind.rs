// derive: Args
#[command(skip)]
struct Skipped {
    #[arg(rename_all = "nope")]
    a: u8,
}
