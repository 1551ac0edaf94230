#pragma once

#include "screens/Screen.h"

/// The window `Form5`, which says that Corvane assembles pictures and does not draw them.
class NoticeWindow : public Screen
{
    Q_OBJECT

public:
    NoticeWindow();
};
