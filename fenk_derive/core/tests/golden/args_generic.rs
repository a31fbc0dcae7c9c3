// derive: Args
struct Wrap<'a, T: Clone, const N: usize>
where
    T: Send,
{
    #[arg(long)]
    value: T,
    #[arg(skip)]
    marker: ::std::marker::PhantomData<&'a [u8; N]>,
}
