/// The tool.
#[command(author, version, about, rename_all = "kebab-case")]
struct B {
    #[arg(long, env = "B")]
    some_name: u8,
    #[arg(short = 'x')]
    other: Option<std::borrow::Cow<'static, str>>,
}
//#5