struct B<'a: 'b, 'b, const N: usize = 3, const M: i8 = -1> {
    #[arg(skip)]
    a: Option<&'a &'b ()>,
    #[arg(long, default_value_t = 7)]
    b: u8,
}
//#~