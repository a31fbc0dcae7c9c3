// Expansion of value_enum_empty.rs; FENK_BLESS=1 rewrites this file.
# [allow (dead_code , unreachable_code , unused_variables , unused_braces , unused_qualifications ,)]
# [allow (clippy :: style , clippy :: complexity , clippy :: pedantic , clippy :: restriction , clippy :: perf , clippy :: deprecated , clippy :: nursery , clippy :: cargo , clippy :: suspicious_else_formatting , clippy :: almost_swapped , clippy :: redundant_locals ,)]
# [automatically_derived]
impl fenk :: ValueEnum for Nothing {
    fn value_variants < 'a > () -> & 'a [Self] {
        & []
    }
    fn to_possible_value < 'a > (& self) -> :: std :: option :: Option < fenk :: builder :: PossibleValue > {
        match self {
            _ => None
        }
    }
}
