// derive: Parser
// env: CARGO_PKG_NAME=demo
struct Cli<T>
where
    T: Clone + Send + Sync + 'static,
{
    #[arg(long)]
    value: T,
}
