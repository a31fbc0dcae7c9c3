// derive: Args
struct Outer {
    #[arg(long)]
    name: String,
    #[command(flatten)]
    common: Common,
    #[command(flatten, next_help_heading = "Network", next_display_order = 3)]
    network: Option<Network>,
}
