#pragma once
// Ending every other running process of the program's file before the file
// is replaced: each sibling (same user, same program file) is asked to stop
// through its stop socket, then ended by force when it does not stop in
// time. Only processes of the same user can ask or be asked.

#include "compat/rtl/Types.h"

#include <QString>

#include <functional>

class QSocketNotifier;

// The stop socket of a process of the program AChemin.
QString CheminSocketArretDemande(const QString& AChemin, qint64 APid);

// Listens on this process's stop socket and runs AArret for each request of
// a process of the same user.
class TEcouteArretDemande
{
public:
    TEcouteArretDemande(const QString& ACheminProgramme, std::function<void()> AArret);
    ~TEcouteArretDemande();
    TEcouteArretDemande(const TEcouteArretDemande&) = delete;
    TEcouteArretDemande& operator=(const TEcouteArretDemande&) = delete;

    bool Active() const { return FSocket >= 0; }

private:
    void Accepter();

    QString FChemin;
    int FSocket = -1;
    QSocketNotifier* FNotification = nullptr;
    std::function<void()> FArret;
};

struct TypeDelaisFermeture
{
    // After the stop request, then after SIGTERM.
    Integer AttenteArret = 10000;
    Integer AttenteTerminaison = 10000;
};

// The siblings of AChemin (this process excluded); when not only counting,
// each is asked to stop, then sent SIGTERM, then SIGKILL.
Integer FermerApplicationsSoeurs(const QString& AChemin, bool AChercherSeulement, const TypeDelaisFermeture& ADelais = {});

// The closing mode of the program: 2 when siblings were found in counting
// mode ("-RechercherUniquement"), 1 otherwise, -501 when the run failed.
Integer ExecuterFermetureApplicationsSoeurs(const QString& AChemin, const TypeDelaisFermeture& ADelais = {});
