#pragma once

#include "engine.h"
#include "temperature_study.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <optional>

namespace bearing::ui {

// Works the design map out off the GUI thread: typing never waits for its 9600 designs. One
// map at a time; a request made while one is being worked out replaces any other waiting, and
// only the map of the newest request is handed on.
class DesignMapWorker : public QObject {
    Q_OBJECT

public:
    explicit DesignMapWorker(QObject* parent = nullptr);
    ~DesignMapWorker() override;

    void request(const engine::Inputs& inputs, const QString& oilGrade, double psiFrom,
                 double psiTo);
    // No map for the design as it stands: what is being worked out is not handed on.
    void cancel();
    bool busy() const { return running_; }

signals:
    void ready(const std::optional<engine::DesignMap>& map);

private:
    struct Job {
        engine::Inputs inputs;
        QString oilGrade;
        double psiFrom = 0;
        double psiTo = 0;
    };
    void start(Job job);
    void finished(int generation, std::optional<engine::DesignMap> map);

    QThreadPool pool_;
    std::optional<Job> waiting_;
    bool running_ = false;
    int generation_ = 0;
};

} // namespace bearing::ui
