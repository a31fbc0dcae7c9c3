// Expansion of value_enum_basic.rs; FENK_BLESS=1 rewrites this file.
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: ValueEnum for Level {
    fn value_variants < 'a > () -> & 'a [Self] {
        & [Self :: Debug , Self :: ReadOnly , Self :: Warning]
    }
    fn to_possible_value < 'a > (& self) -> :: std :: option :: Option < fenk :: builder :: PossibleValue > {
        match self {
            Self :: Debug => Some ({
                fenk :: builder :: PossibleValue :: new ("debug")
            }) ,
            Self :: ReadOnly => Some ({
                fenk :: builder :: PossibleValue :: new ("read-only") . help ("Only reads")
            }) ,
            Self :: Warning => Some ({
                fenk :: builder :: PossibleValue :: new ("warn") . alias ("w") . alias ("wa")
            }) ,
            _ => None
        }
    }
}
