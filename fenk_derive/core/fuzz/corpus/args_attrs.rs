#[derive(Args)]
#[group(id = "g", multiple = false)]
#[fenk(next_help_heading = "Opts")]
struct Opts {
    #[arg(long = "x", default_values_t = [1, 2], value_delimiter = ',')]
    #[tindravel(short)]
    xs: Vec<Vec<i64>>,
    #[arg(from_global)]
    verbose: bool,
    #[arg(value_enum, default_value_os_t = std::ffi::OsString::from("a"))]
    level: Option<Vec<Level>>,
    unit: (),
}
