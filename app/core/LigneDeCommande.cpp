#include "app/core/LigneDeCommande.h"

#include "compat/crypto/Hachage.h"
#include "compat/rtl/Guid.h"
#include "compat/win/Processus.h"

#include <QCoreApplication>
#include <QFile>

namespace {

struct TEtat
{
    QStringList Definis;
    bool AvecDefinis = false;
    Integer Nombre = -1;
};

TEtat& Etat()
{
    static TEtat e;
    return e;
}

QStringList ParametresProcessus()
{
    if (QCoreApplication::instance())
        return QCoreApplication::arguments();
    // Before the application object: the kernel's copy of argv.
    QFile f(QStringLiteral("/proc/self/cmdline"));
    QStringList l;
    if (f.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> parties = f.readAll().split('\0');
        for (qsizetype i = 0; i < parties.size(); ++i)
            if (i + 1 < parties.size() || !parties.at(i).isEmpty())
                l.append(QString::fromLocal8Bit(parties.at(i)));
    }
    if (l.isEmpty())
        l.append(NomFichierProgramme());
    return l;
}

QStringList Parametres()
{
    const TEtat& e = Etat();
    return e.AvecDefinis ? e.Definis : ParametresProcessus();
}

} // namespace

void TLigneDeCommande::DefinirParametres(const QStringList& AParametres)
{
    TEtat& e = Etat();
    e.Definis = AParametres;
    e.AvecDefinis = !AParametres.isEmpty();
    e.Nombre = -1;
}

void TLigneDeCommande::Finaliser()
{
    DefinirParametres({});
}

Integer TLigneDeCommande::ParamCount()
{
    TEtat& e = Etat();
    if (e.Nombre > 0)
        return e.Nombre;
    const QStringList p = Parametres();
    Integer n = 0;
    while (n + 1 < p.size() && p.at(n + 1) != QLatin1String("--"))
        ++n;
    e.Nombre = n;
    return n;
}

QString TLigneDeCommande::ParamStr(Integer APosition)
{
    if (APosition < 0 || APosition > ParamCount())
        return {};
    return Parametres().value(APosition);
}

bool TLigneDeCommande::IemeParametreEst(Integer APosition, const QString& ASwitch)
{
    const QString p = ParamStr(APosition);
    return p.size() == ASwitch.size() + 1 && (p.at(0) == u'-' || p.at(0) == u'/') && QStringView(p).mid(1) == ASwitch;
}

bool TLigneDeCommande::ParametrePresent(const QString& ASwitch)
{
    const Integer n = ParamCount();
    for (Integer i = 0; i <= n; ++i)
        if (IemeParametreEst(i, ASwitch))
            return true;
    return false;
}

bool TLigneDeCommande::ValeurParam(const QString& ASwitch, QString& AValeur)
{
    const Integer n = ParamCount();
    for (Integer i = 0; i <= n; ++i)
        if (IemeParametreEst(i, ASwitch)) {
            AValeur = ParamStr(i + 1);
            return true;
        }
    return false;
}

bool EstNomContexteValide(const QString& ANom)
{
    if (ANom.isEmpty() || ANom == QLatin1String(".") || ANom == QLatin1String(".."))
        return false;
    for (QChar c : ANom)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

QString NomContexteParDefaut(const QString& ACheminProgramme)
{
    const QString chemin = ACheminProgramme.isEmpty() ? NomFichierProgramme() : ACheminProgramme;
    const QByteArray utf8 = chemin.toUpper().toUtf8();
    const TypeEmpreinteMD5 e = EmpreinteMD5Tampon(utf8.constData(), utf8.size());
    return e.Valeur.ToString();
}

Ref<IContexteExecution> CreerContexteExecution(const QString& ASwitch, Byte AGenre, const QString& ANom,
                                               bool AUtiliserNomParDefaut, bool AAutoriserAbsence)
{
    QString nom = ANom;
    if (nom.isEmpty() && !TLigneDeCommande::ValeurParam(ASwitch, nom)) {
        if (AUtiliserNomParDefaut)
            nom = NomContexteParDefaut();
        else if (AAutoriserAbsence)
            return {};
        else
            throw Exception(RS_LigneDeCommande::SSansParametresExecution);
    }
    // The name becomes a folder of the data tree: it must stay one folder.
    if (!EstNomContexteValide(nom))
        throw ENomContexteInvalide(RS_LigneDeCommande::SNomContexteInvalide, {nom});
    return NouveauRef<IContexteExecution, TContexteExecution>(AGenre, nom);
}
