// derive: Args
struct Nested {
    #[command(flatten)]
    opts: Option<Option<Opts>>,
}
