// Watches the creation of the application object. Where the toolkit cannot
// start, it would abort with a core dump. Instead the program ends with
// status 1 and one clear message on stderr: where no display could be reached,
// a German line saying so (not the toolkit's hint about reinstalling);
// otherwise the toolkit's own diagnosis. Everything the toolkit says on a
// good start is passed on once the guard is released.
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
