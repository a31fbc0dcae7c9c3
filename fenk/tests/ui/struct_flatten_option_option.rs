// A flattened field must be the `Args` type or an `Option` of it.
#[derive(fenk::Args)]
pub struct Outer {
    #[command(flatten)]
    pub inner: Option<Option<Inner>>,
}

#[derive(fenk::Args)]
pub struct Inner {
    #[arg(long)]
    pub a: bool,
}
