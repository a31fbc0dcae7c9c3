// derive: Subcommand
pub enum Cmd<'a, T: Args + 'a, const N: usize>
where
    T: Clone,
{
    Run(T),
    Stop,
}
