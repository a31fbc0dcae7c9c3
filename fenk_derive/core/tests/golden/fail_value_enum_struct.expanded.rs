// Expansion of fail_value_enum_struct.rs; FENK_BLESS=1 rewrites this file.
# [automatically_derived]
impl fenk :: ValueEnum for Level {
    fn value_variants < 'a > () -> & 'a [Self] {
        unimplemented ! ()
    }
    fn from_str (_input : & str , _ignore_case : bool) -> :: std :: result :: Result < Self , String > {
        unimplemented ! ()
    }
    fn to_possible_value < 'a > (& self) -> :: std :: option :: Option < fenk :: builder :: PossibleValue > {
        unimplemented ! ()
    }
}
:: core :: compile_error ! {
    "`#[derive(ValueEnum)]` only supports enums"
}
// errors:
// call_site: `#[derive(ValueEnum)]` only supports enums
