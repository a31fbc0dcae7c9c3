// derive: Args
struct Ids {
    #[arg(id = "user", long)]
    name: String,
    #[arg(long)]
    r#type: String,
}
