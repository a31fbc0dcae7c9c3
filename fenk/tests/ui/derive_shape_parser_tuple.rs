// `Parser` on a tuple struct: only the shape error, and no placeholder implementations.
use fenk::Parser;

#[derive(Parser)]
pub struct T(u8);
