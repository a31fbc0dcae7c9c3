// Item-model errors as a user meets them, one derive each: the first error of each struct.
#[derive(fenk::Args)]
#[command(rename_all = "sideways")]
pub struct Casing {
    pub a: u8,
}

#[derive(fenk::Args)]
pub struct FlattenMethods {
    #[command(flatten, about = "x")]
    pub inner: Inner,
}

#[derive(fenk::Args)]
pub struct WrongNamespace {
    #[arg(flatten)]
    pub inner: Inner,
}

#[derive(fenk::Args)]
pub struct ValueOnKind {
    #[arg(from_global = true)]
    pub verbose: bool,
}

#[derive(fenk::Args)]
pub struct NotAVec {
    #[arg(long, default_values_t = [1, 2])]
    pub ids: Option<Vec<u32>>,
}

#[derive(fenk::Args)]
pub struct SkipWithCall {
    #[arg(skip, long)]
    pub cache: Vec<u8>,
}

#[derive(fenk::Args)]
pub struct Inner {
    #[arg(long)]
    pub a: bool,
}
