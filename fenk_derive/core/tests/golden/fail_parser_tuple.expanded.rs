// Expansion of fail_parser_tuple.rs; FENK_BLESS=1 rewrites this file.
:: core :: compile_error ! {
    "`#[derive(Parser)]` only supports non-tuple structs and enums"
}
// errors:
// call_site: `#[derive(Parser)]` only supports non-tuple structs and enums
