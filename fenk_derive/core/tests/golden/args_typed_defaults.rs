// derive: Args
struct Defaults {
    #[arg(long, default_value_t)]
    count: u16,
    #[arg(long, default_value_t = 5)]
    retries: u32,
    #[arg(long, default_value_t = Mode::Fast, value_enum)]
    mode: Mode,
    #[arg(value_enum)]
    #[arg(long, default_value_t = Mode::Slow)]
    fallback: Mode,
    #[arg(long, default_values_t = [1, 2])]
    ids: Vec<u32>,
    #[arg(long, default_values_t = [Mode::Fast], value_enum)]
    modes: Vec<Mode>,
    #[arg(long, default_value_os_t)]
    path: PathBuf,
    #[arg(long, default_value = "x")]
    name: String,
}
