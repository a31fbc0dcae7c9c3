// A field's attribute error is reported before the struct's kind check.
#[derive(fenk::Args)]
#[command(skip)]
pub struct Opts {
    #[arg(rename_all = "nope")]
    pub a: u8,
}
