#pragma once
// umDatabaseNotice: the database window, activated while the layout's fields changed since
// it was last saved, reminds the user to save the layout first.
namespace tabulon {

struct TProgramState;

// Shows the notice when DbFieldsChanged is (still) set; the message's result is 0.
int DatabaseNotice(TProgramState& state);

} // namespace tabulon
