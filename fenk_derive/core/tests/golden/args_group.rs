// derive: Args
#[group(id = "source", required = true, multiple = false)]
#[command(rename_all = "UPPER", next_help_heading = "Source")]
struct Source {
    #[arg(long)]
    url: Option<String>,
    #[arg(long)]
    local_path: Option<String>,
}
