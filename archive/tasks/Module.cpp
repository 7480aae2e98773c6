// Start-up of the client's tasks on bases: nothing to register.

void InitialiserUnites_archive_tasks()
{
}
