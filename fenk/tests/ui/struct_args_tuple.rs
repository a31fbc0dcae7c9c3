// `Args` on a tuple struct: the shape error alone, even though its attribute is malformed.
#[derive(fenk::Args)]
#[command(rename_all = "nope")]
pub struct Tuple(u8);
