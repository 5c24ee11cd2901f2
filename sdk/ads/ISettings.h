#pragma once
// What an adapter's SetConfig takes: the settings asset of one mediation network. It carries
// nothing itself; an adapter casts it to the settings it knows.

class ISettings {
public:
    virtual ~ISettings() = default;

protected:
    ISettings() = default;
    ISettings(const ISettings&) = default;
    ISettings& operator=(const ISettings&) = default;
};
