#pragma once

class Desktop;
class QString;

/// Leads from window to window (splash, notice, editor, question, countdown) as often as the person
/// starts over, and returns when the program is to end.
void runFlow(Desktop &desktop, const QString &applicationDirectory);
