#pragma once

#include <functional>

// A service whose state changes by itself, outside any frame (the network goes down, an ad
// loads): it reports each change, and the app's frame loop runs a frame for it.
class ServiceReports
{
public:
    void onReport(std::function<void()> report) { report_ = std::move(report); }

protected:
    ~ServiceReports() = default;
    void report() const
    {
        if (report_)
            report_();
    }

private:
    std::function<void()> report_;
};
