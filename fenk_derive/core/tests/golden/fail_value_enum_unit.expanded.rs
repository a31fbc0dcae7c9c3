// Expansion of fail_value_enum_unit.rs; FENK_BLESS=1 rewrites this file.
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
    "`#[derive(ValueEnum)]` only supports unit variants. Non-unit variants must be skipped"
}
// errors:
// 4:5: `#[derive(ValueEnum)]` only supports unit variants. Non-unit variants must be skipped
