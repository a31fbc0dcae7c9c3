// `Parser` on a union: only the shape error.
#[derive(fenk::Parser)]
pub union U {
    pub a: u8,
}
