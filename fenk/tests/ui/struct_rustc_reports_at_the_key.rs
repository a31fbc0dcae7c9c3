// What the item model passes through, rustc checks in the generated code at the user's
// tokens: an unknown builder method at its key, a default of the wrong type at the value.
#[derive(fenk::Args)]
pub struct Opts {
    #[arg(long, no_such_method = 3)]
    pub a: u8,
    #[arg(long, default_value_t = "three")]
    pub b: u8,
}
