/*
 * Writes the `fenk::CommandFactory` implementation for a struct or an enum. Both emitters split
 * the generics, start from the shared preamble and append one `impl` whose two functions create a
 * command under the container's name and pass it to the type's own `fenk::Args` or
 * `fenk::Subcommand` implementation. The result therefore compiles only next to those
 * implementations, which `emit_struct_parser` and `emit_enum_parser` append after it.
 */
#include "derives/into_app.h"

#include "syntax/quote.h"

namespace fenk::derive {

using syntax::quote;
using syntax::TokenStream;

TokenStream emit_struct_command_factory(const ItemModel& item, const syntax::TokenTree& ident,
                                        const syntax::Generics& generics) {
  const syntax::SplitGenerics split = syntax::split_for_impl(generics);
  // The preamble ends in attributes, which in Rust apply to the item that follows, so the `impl`
  // must come directly after it.
  TokenStream out = impl_preamble();
  append(out, quote(call_site, R"(
    impl #impl_generics fenk::CommandFactory for #ident #ty_generics #where_clause {
      fn command<'b>() -> fenk::Command {
        let __fenk_app = fenk::Command::new(#name);
        <Self as fenk::Args>::augment_args(__fenk_app)
      }
      fn command_for_update<'b>() -> fenk::Command {
        let __fenk_app = fenk::Command::new(#name);
        <Self as fenk::Args>::augment_args_for_update(__fenk_app)
      }
    })",
                    {{"impl_generics", split.impl_generics},
                     {"ident", ident},
                     {"ty_generics", split.ty_generics},
                     {"where_clause", split.where_clause},
                     {"name", model::name_in_case(item)}}));
  return out;
}

TokenStream emit_enum_command_factory(const ItemModel& item, const syntax::TokenTree& ident,
                                      const syntax::Generics& generics) {
  const syntax::SplitGenerics split = syntax::split_for_impl(generics);
  TokenStream out = impl_preamble();
  // The settings sit on different sides of the `augment` call. `command` sets them first, so the
  // enum's registration is applied on top of them; `command_for_update` lifts them last, so they
  // end up off even if the registration turned them on.
  append(out, quote(call_site, R"(
    impl #impl_generics fenk::CommandFactory for #ident #ty_generics #where_clause {
      fn command<'b>() -> fenk::Command {
        let __fenk_app = fenk::Command::new(#name).subcommand_required(true).arg_required_else_help(true);
        <Self as fenk::Subcommand>::augment_subcommands(__fenk_app)
      }
      fn command_for_update<'b>() -> fenk::Command {
        let __fenk_app = fenk::Command::new(#name);
        <Self as fenk::Subcommand>::augment_subcommands_for_update(__fenk_app)
          .subcommand_required(false)
          .arg_required_else_help(false)
      }
    })",
                    {{"impl_generics", split.impl_generics},
                     {"ident", ident},
                     {"ty_generics", split.ty_generics},
                     {"where_clause", split.where_clause},
                     {"name", model::name_in_case(item)}}));
  return out;
}

}  // namespace fenk::derive
