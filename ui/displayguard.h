// Watches the creation of the application object. Where the toolkit finds no
// display to open a window on, it would abort with a core dump and a hint
// about reinstalling; instead the program says so in one German line on
// stderr and ends with status 1. Everything else the toolkit says meanwhile
// is passed on once the guard is released.
#pragma once

class DisplayGuard
{
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;

    // Stops watching, once the application object exists.
    void release();

private:
    bool m_watching = true;
};
