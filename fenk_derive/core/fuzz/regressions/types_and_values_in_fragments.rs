#[command(version = "1")]
struct C<T: Clone = u8> {
    #[arg(long, default_value = "x")]
    a: Vec<T>,
    #[arg(long, value_parser = p::<u8>)]
    b: Option<Option<u8>>,
}
//,